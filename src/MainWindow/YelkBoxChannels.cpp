// The channel group (count and list of the audio channels) and the volume memory group.
#include "MainWindow/YelkBox.h"

namespace yelk {

void TYelkBox::CreateChannelControls() {
    GroupBox4 = &add<plat::TGroupBox>(*Panel1, "GroupBox4", 8, 148, 336, 292);
    GroupBox4->setFont(tahoma(11, true));

    Label4 = &add<plat::TLabel>(*GroupBox4, "Label4", 8, 8);
    Label4->setFont(tahoma(11));
    ComboBox4 = &add<plat::TComboBox>(*GroupBox4, "ComboBox4", 8, 24, 44, 21);
    ComboBox4->setFont(tahoma(11));
    ComboBox4->setDropDownCount(10);
    Label18 = &add<plat::TLabel>(*GroupBox4, "Label18", 8, 56);
    Label18->setFont(tahoma(11));
    ListBox1 = &add<plat::TListBox>(*GroupBox4, "ListBox1", 8, 72, 88, 169);
    ListBox1->setFont(tahoma(11));

    GroupBoxMM = &add<plat::TGroupBox>(*Panel1, "GroupBoxMM", 668, 148, 140, 186);
    GroupBoxMM->setFont(tahoma(11, true));
    Label21 = &add<plat::TLabel>(*GroupBoxMM, "Label21", 4, 0);
    Label21->setFont(tahoma(11));
    ComboBox14 = &add<plat::TComboBox>(*GroupBoxMM, "ComboBox14", 4, 16, 44, 21);
    ComboBox14->setFont(tahoma(11));
    Label20 = &add<plat::TLabel>(*GroupBoxMM, "Label20", 4, 48);
    Label20->setFont(tahoma(11));
    ListBox2 = &add<plat::TListBox>(*GroupBoxMM, "ListBox2", 4, 64, 88, 96);
    ListBox2->setFont(tahoma(11));
    ListBox2->setItemHeight(13);
    ListBox2->AddItem("");
}

} // namespace yelk
