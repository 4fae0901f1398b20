#pragma once
// The about window: version, maker's logo, credits and a link that opens the maker's web page in
// the user's browser.

#include <functional>
#include <string>
#include <string_view>

#include "Platform/Platform.h"

namespace yelk {

inline constexpr std::string_view makerWebAddress = "https://www.example.com";

// The browser command line for `address`: the path (quoted when it holds a blank or a quote),
// one blank, and the template with its first "%s" replaced by the address (the address in
// front of it when it has none).
std::string browserCommandLine(const std::string& path, const std::string& params,
                               std::string_view address);

class TAboutBox : public plat::TForm {
  public:
    TAboutBox();

    void Label1Click(plat::TObject* sender);

    plat::TGroupBox& GroupBox1;
    plat::TLabel& LabelV;
    plat::TStaticText& StaticText2;
    plat::TStaticText& StaticText3;
    plat::TStaticText& StaticText1;
    plat::TImage& Image1;
    plat::TBitBtn& BitBtn1;
    plat::TLabel& Label1;

    // Where the browser comes from (false: none found) and how it is started. Tests replace them so
    // that no browser runs; the program keeps the platform's.
    std::function<bool(std::string& path, std::string& params)> FindBrowser =
        plat::FindDefaultBrowser;
    std::function<void(const std::string& commandLine)> StartProcess = [](const std::string& line) {
        plat::TProcess process;
        process.CommandLine = line;
        process.Execute();
    };
};

// The one about window; owned by the window set (Windows.h).
extern TAboutBox* AboutBox;

} // namespace yelk
