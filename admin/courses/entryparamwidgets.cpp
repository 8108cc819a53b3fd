/*
 * Makes a lookup, a spin box and a sunken line with fixed settings, sets their object names
 * through named(), and recolours a widget's text.
 */
#include "admin/courses/entryparamwidgets.h"

#include "widgets/combobox.h"

#include <QColor>
#include <QFrame>
#include <QSpinBox>

namespace {

constexpr int lookupMinWidth = 150;
constexpr int lookupVisibleItems = 8;
constexpr int lookupMinimumCharacters = 12;

} // namespace

TComboBox *entryLookup(QWidget *parent, const char *name, bool wide)
{
    auto *box = named(new TComboBox(parent), name);
    box->setMaxVisibleItems(lookupVisibleItems);
    // Long names shorten in the box and show whole in its list.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(lookupMinimumCharacters);
    if (wide)
        box->setMinimumWidth(lookupMinWidth);
    return box;
}

QSpinBox *entrySpinBox(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    auto *box = named(new QSpinBox(parent), name);
    // The range goes first because setValue clamps to the range in force: a new QSpinBox spans 0
    // to 99, so a value of 150 set before a range of 0 to 200 would stay 99.
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

QFrame *entryHorizontalLine(QWidget *parent, const char *name)
{
    auto *line = named(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void setEntryTextColours(QWidget *widget, const QColor &colour, const QColor &disabled)
{
    // A changed copy is handed back, so the palette's other roles keep their colours.
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, colour);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    widget->setPalette(palette);
}
