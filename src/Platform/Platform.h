#pragma once
// The platform layer: a small GUI class library over GTK 2 (namespace plat).
//
// Usage:
//
//   class TMyBox : public plat::TForm {
//     public:
//       TMyBox() : TForm("MyBox", 290, 173) {        // client 290 x 173, fixed dialog, centred
//           auto& group = add<plat::TGroupBox>(*this, "GroupBox1", 8, 0, 273, 166);
//           auto& edit = add<plat::TEdit>(group, "Edit1", 14, 96, 241, 37);
//           auto& ok = add<plat::TBitBtn>(group, "BitBtn1", 162, 8, 93, 30);
//           ok.setKind(plat::TBitBtnKind::bkOK);       // stock OK, modal result 1, Enter
//           edit.OnChange = [this](plat::TObject*) { /* ... */ };
//           OnClose = [](plat::TObject*, plat::TCloseAction&) { /* every way of closing */ };
//       }
//   };
//
//   int main(int argc, char** argv) {
//       plat::Application::init(argc, argv);
//       auto mainForm = std::make_unique<TMainBox>();  // first form created = main form
//       auto box = std::make_unique<TMyBox>();
//       plat::Application::run();                      // shows the main form, loops until closed
//   }
//
//   if (box->ShowModal() == plat::mrOK) ...           // nested loop; 1 OK/Enter, 2 Cancel/Escape/
//                                                     // close box/Close()
//
// Conventions:
// - Positions and sizes are pixels in the parent's client area (a GtkFixed). A group box's client
//   area starts 2 pixels right and 15 below its corner; negative positions are allowed.
// - TColor is 0x00BBGGRR (RGB(r, g, b) builds one); clDefault / clBtnFace / clWindowText mean the
//   theme's colour. Fonts are family + pixel size; "DejaVu Sans Condensed, DejaVu Sans" is
//   appended as fallback (TFont::pangoDescription).
// - Every event handler runs through Application::dispatch: an exception shows the general error
//   dialog and the program goes on.
// - Code changes raise no events, except: TCheckBox state change, TEdit text, TTrackBar position,
//   TSpinEdit value (each only when the value really changes).
// - Tests: Application::onNextModal(action) runs `action` inside the next modal loop.

#include "Platform/Application.h"
#include "Platform/ControlBase.h"
#include "Platform/Controls.h"
#include "Platform/Dialogs.h"
#include "Platform/Form.h"
#include "Platform/GObjectRef.h"
#include "Platform/HtmlPanel.h"
#include "Platform/ListControls.h"
#include "Platform/Process.h"
#include "Platform/Types.h"
