// SPDX-License-Identifier: MIT
#include "sampleform.h"

#include "commandbutton.h"
#include "label.h"
#include "listbox.h"
#include "picturebox.h"
#include "testcolours.h"
#include "textbox.h"

namespace forms {

// The picture box gets a null picture and only a back colour, so tests can rely on it having no
// accessible name.
SampleForm::SampleForm()
    : Form(QStringLiteral("样例"), QSize(6000, 4500))
    , label(new Label(*this, QStringLiteral("Label1"), LabelTwips, QStringLiteral("移动字幕")))
    , button(
          new CommandButton(*this, QStringLiteral("Command1"), ButtonTwips, QStringLiteral("步进")))
    , text(new TextBox(*this, QStringLiteral("Text1"), TextTwips, QStringLiteral("Text1")))
    , list(new ListBox(*this, QStringLiteral("List1"), ListTwips))
    , picture(new PictureBox(*this, QStringLiteral("Picture1"), PictureTwips, nullptr,
                             testcolours::Green))
{
    setBackColor(testcolours::White);
}

void SampleForm::load()
{
    // The flags start out as the opposite of what a load after building and before showing would
    // note, so a load() that never ran cannot pass for one.
    ++loads;
    controlsExistedAtLoad = label && button && list;
    shownAtLoad = isVisible();
}

} // namespace forms
