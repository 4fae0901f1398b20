#pragma once
// A form with a panel to put the controls under test on, and an event counter.

#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"

namespace test {

class ControlTest : public ::testing::Test {
  protected:
    ControlTest() {
        form = std::make_unique<plat::TForm>("Controls", 400, 300);
        panel = &form->add<plat::TPanel>(*form, "Panel1", 0, 0, 400, 300);
    }
    ~ControlTest() override { form.reset(); }
    void showForm() {
        form->Show();
        test::pump();
    }
    std::unique_ptr<plat::TForm> form;
    plat::TPanel* panel;
    int events = 0;
    plat::TNotifyEvent count = [this](plat::TObject*) { ++events; };
};

} // namespace test
