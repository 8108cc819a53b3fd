#include "support/shownwhole.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>

QString widgetNotShownWhole(const QList<const QWidget *> &widgets)
{
    for (const QWidget *widget : widgets) {
        const QSize least(widget->minimumSizeHint().width(),
                          widget->hasHeightForWidth() ? widget->heightForWidth(widget->width())
                                                      : widget->minimumSizeHint().height());
        if (!widget->isVisible())
            return widget->objectName() + QStringLiteral(" hidden");
        if (widget->width() < least.width() || widget->height() < least.height())
            return QStringLiteral("%1 %2x%3, least %4x%5")
                .arg(widget->objectName())
                .arg(widget->width())
                .arg(widget->height())
                .arg(least.width())
                .arg(least.height());
    }
    return QString();
}

QStringList itemTextsNotShownWhole(const QWidget *root)
{
    QStringList cut;
    for (const QHeaderView *header : root->findChildren<QHeaderView *>()) {
        if (!header->isVisible() || !header->model())
            continue;
        const QString owner = header->parentWidget() ? header->parentWidget()->objectName()
                                                     : header->objectName();
        for (int section = 0; section < header->count(); ++section) {
            if (!header->isSectionHidden(section)
                && header->sectionSize(section) < header->sectionSizeHint(section))
                cut << QStringLiteral("%1 heading %2").arg(
                    owner, header->model()->headerData(section, header->orientation()).toString());
        }
    }
    for (const QListWidget *list : root->findChildren<QListWidget *>()) {
        if (!list->isVisible())
            continue;
        for (int row = 0; row < list->count(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (!list->item(row)->isHidden()
                && list->sizeHintForIndex(index).width() > list->viewport()->width())
                cut << QStringLiteral("%1 row %2").arg(list->objectName(), list->item(row)->text());
        }
    }
    return cut;
}

QList<const QWidget *> shownTextWidgets(const QWidget *root)
{
    QList<const QWidget *> widgets;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        if (widget->isVisible()
            && (qobject_cast<const QLabel *>(widget)
                || qobject_cast<const QAbstractButton *>(widget)
                || qobject_cast<const QComboBox *>(widget)
                || qobject_cast<const QDateTimeEdit *>(widget)))
            widgets << widget;
    }
    return widgets;
}

QStringList shownTexts(const QWidget &root)
{
    QStringList texts;
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            texts << box->title();
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
            texts << combo->currentText();
        else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
            texts << spin->text();
        else if (const auto *table = qobject_cast<const QTableWidget *>(widget)) {
            for (int row = 0; row < table->rowCount(); ++row) {
                if (!table->isRowHidden(row) && table->item(row, 0))
                    texts << table->item(row, 0)->text();
            }
        } else if (const auto *list = qobject_cast<const QListWidget *>(widget)) {
            for (int row = 0; row < list->count(); ++row) {
                if (!list->item(row)->isHidden())
                    texts << list->item(row)->text();
            }
        } else if (const auto *tree = qobject_cast<const QTreeWidget *>(widget)) {
            for (int top = 0; top < tree->topLevelItemCount(); ++top) {
                if (!tree->topLevelItem(top)->isHidden())
                    texts << tree->topLevelItem(top)->text(0);
            }
        }
    }
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [](const QString &text) {
                                   return std::none_of(text.cbegin(), text.cend(),
                                                       [](QChar c) { return c.isLetter(); });
                               }),
                texts.end());
    texts.removeDuplicates();
    return texts;
}
