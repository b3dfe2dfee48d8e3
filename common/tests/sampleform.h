// SPDX-License-Identifier: MIT
// A window with one control of each kind, as a demo builds one, for the tests of the forms layer.
// It counts its load() calls and notes what it saw then.
#pragma once

#include "form.h"

namespace forms {

class CommandButton;
class Label;
class ListBox;
class PictureBox;
class TextBox;

class SampleForm : public Form
{
public:
    SampleForm();

    // Where the sample's controls are, in twips.
    static constexpr QRectF LabelTwips{600, 300, 1200, 300};
    static constexpr QRectF ButtonTwips{3000, 300, 1200, 450};
    static constexpr QRectF TextTwips{600, 1200, 1200, 450};
    static constexpr QRectF ListTwips{3000, 1200, 2400, 1500};
    static constexpr QRectF PictureTwips{600, 3000, 1500, 600};

    int loads = 0;
    bool controlsExistedAtLoad = false;
    bool shownAtLoad = true;

    Label *label;
    CommandButton *button;
    TextBox *text;
    ListBox *list;
    PictureBox *picture;

protected:
    void load() override;
};

} // namespace forms
