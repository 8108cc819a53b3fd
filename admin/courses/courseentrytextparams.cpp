/*
 * Edits the text of a display entry as plain text, loading it from DISPLAY_DESC and writing it
 * back there.
 */
#include "admin/courses/courseentrytextparams.h"

#include "admin/courses/entryparamwidgets.h"
#include "admin/storechangedvalue.h"
#include "data/courses/courseentry.h"
#include "widgets/textedit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int displayTextMaxHeight = 120;

} // namespace

TCourseEntryTextParams::TCourseEntryTextParams(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("entryParamText"));
    labelDisplayText = named(new QLabel(this), "labelDisplayText");
    entryDisplayText = named(new TTextEdit(this), "entryDisplayText");
    entryDisplayText->setMaximumHeight(displayTextMaxHeight);
    // Tab moves on to the next control instead of typing a tab into the text.
    entryDisplayText->setTabChangesFocus(true);
    // Pasted text loses its formatting at once, which matches storeEntry, where only plain text is
    // read.
    entryDisplayText->setAcceptRichText(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(labelDisplayText);
    layout->addWidget(entryDisplayText);
    layout->addStretch();
}

void TCourseEntryTextParams::retranslate()
{
    labelDisplayText->setText(tr("Display Text"));
}

void TCourseEntryTextParams::showEntry(const TCourseEntry &entry)
{
    entryDisplayText->setPlainText(entry.DISPLAY_DESC);
}

void TCourseEntryTextParams::storeEntry(TCourseEntry *entry) const
{
    // The text is not trimmed, so blanks and line breaks at its ends are kept and count as
    // changes.
    storeChangedValue(entry->DISPLAY_DESC, entryDisplayText->toPlainText(), entry->modified);
}
