#include "admin/library/selectcontentquestionsform.h"

#include "admin/admincaptionrow.h"
#include "admin/library/libraryadminkeys.h"
#include "admin/library/librarytoolbutton.h"
#include "core/formutilities.h"
#include "core/helpsystem.h"
#include "data/content/contentquestionlist.h"
#include "student/contentquestionswidget.h"
#include "widgets/lineedit.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int pickerPreferredSize = 10000;
constexpr int pickerMinWidth = 700;
constexpr int pickerMinHeight = 400;
constexpr int includeExcludeMaxHeight = 200;
constexpr int pickerScreenMargin = 20;
const QString pickerHelpPage = QStringLiteral("/admin/question_select.html");

constexpr Qt::WindowFlags pickerWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                              Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                                              Qt::WindowCloseButtonHint;

QLabel *heading(QWidget *parent, const char *name, const char *style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setProperty("style", QString::fromLatin1(style));
    return label;
}

TContentQuestionsWidget *questionList(QWidget *parent, const char *name)
{
    auto *list = new TContentQuestionsWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setupColumns(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

QList<int> rowValues(const TContentQuestionsWidget &list)
{
    QList<int> values;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        values << list.itemValue(list.topLevelItem(row));
    return values;
}

} // namespace

TSelectContentQuestionsForm::TSelectContentQuestionsForm(QObject *owner, QWidget *parent)
    : TAdminForm(LibraryAdminKey::questionPicker, owner, parent, pickerWindowFlags)
{
    buildWidgets();
    connect(matching, &QTreeWidget::doubleClicked, this,
            &TSelectContentQuestionsForm::on_btnInclude_clicked);
    connect(selected, &QTreeWidget::doubleClicked, this,
            &TSelectContentQuestionsForm::on_btnExclude_clicked);
    // The selected list's changes reach its slot by name.
    connect(matching, &QTreeWidget::itemSelectionChanged, this,
            &TSelectContentQuestionsForm::updateButtons);
    QMetaObject::connectSlotsByName(this);
    addButtonImages(this);
    setWindowTitle(QStringLiteral(" "));
    setMinimumSize(pickerMinWidth, pickerMinHeight);
    setPreferredSize(pickerPreferredSize, pickerPreferredSize);
    retranslate();
    setSelection({}, true, 0);
}

void TSelectContentQuestionsForm::buildWidgets()
{
    const TAdminCaptionRow caption(this, "captionRow");
    captionRow = caption.layout();
    windowCaption = caption.caption();
    btnHelp = caption.helpButton();

    searchGroup = new QWidget(this);
    searchGroup->setObjectName(QStringLiteral("searchGroup"));
    labelSearch = new QLabel(searchGroup);
    labelSearch->setObjectName(QStringLiteral("labelSearch"));
    search = new TLineEdit(searchGroup);
    search->setObjectName(QStringLiteral("search"));
    search->setDelayedEditedSignal(true);
    auto *searchRow = new QHBoxLayout(searchGroup);
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->addWidget(labelSearch);
    searchRow->addWidget(search, 1);

    matchingGroup = new QWidget(this);
    matchingGroup->setObjectName(QStringLiteral("matchingGroup"));
    labelMatching = heading(matchingGroup, "labelMatching", "heading2");
    btnRunDrillMatching = newLibraryToolButton(matchingGroup, "btnRunDrillMatching");
    matching = questionList(matchingGroup, "matching");
    auto *matchingCaption = new QHBoxLayout;
    matchingCaption->addWidget(labelMatching, 1);
    matchingCaption->addWidget(btnRunDrillMatching);
    auto *matchingLayout = new QVBoxLayout(matchingGroup);
    matchingLayout->setContentsMargins(0, 0, 0, 0);
    matchingLayout->addLayout(matchingCaption);
    matchingLayout->addWidget(matching, 1);

    includeExcludeGroup = new QWidget(this);
    includeExcludeGroup->setObjectName(QStringLiteral("includeExcludeGroup"));
    includeExcludeGroup->setMaximumHeight(includeExcludeMaxHeight);
    btnInclude = newLibraryToolButton(includeExcludeGroup, "btnInclude");
    btnExclude = newLibraryToolButton(includeExcludeGroup, "btnExclude");
    btnAllExclude = newLibraryToolButton(includeExcludeGroup, "btnAllExclude");
    auto *buttonColumn = new QVBoxLayout(includeExcludeGroup);
    buttonColumn->addStretch();
    buttonColumn->addWidget(btnInclude);
    buttonColumn->addWidget(btnExclude);
    buttonColumn->addWidget(btnAllExclude);
    buttonColumn->addStretch();

    auto *groupSelected = new QWidget(this);
    groupSelected->setObjectName(QStringLiteral("groupSelected"));
    selectedCaptionGroup = new QWidget(groupSelected);
    selectedCaptionGroup->setObjectName(QStringLiteral("selectedCaptionGroup"));
    labelSelected = heading(selectedCaptionGroup, "labelSelected", "heading2");
    btnUp = newLibraryToolButton(selectedCaptionGroup, "btnUp");
    btnDown = newLibraryToolButton(selectedCaptionGroup, "btnDown");
    btnRunDrillSelected = newLibraryToolButton(selectedCaptionGroup, "btnRunDrillSelected");
    selectedCaptionRow = new QHBoxLayout(selectedCaptionGroup);
    selectedCaptionRow->setContentsMargins(0, 0, 0, 0);
    selectedCaptionRow->addWidget(labelSelected, 1);
    selectedCaptionRow->addWidget(btnUp);
    selectedCaptionRow->addWidget(btnDown);
    selectedCaptionRow->addWidget(btnRunDrillSelected);
    selected = questionList(groupSelected, "selected");
    auto *selectedLayout = new QVBoxLayout(groupSelected);
    selectedLayout->setContentsMargins(0, 0, 0, 0);
    selectedLayout->addWidget(selectedCaptionGroup);
    selectedLayout->addWidget(selected, 1);

    auto *panels = new QHBoxLayout;
    panels->addWidget(matchingGroup, 1);
    panels->addWidget(includeExcludeGroup);
    panels->addWidget(groupSelected, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(captionRow);
    layout->addWidget(searchGroup);
    layout->addLayout(panels, 1);
    setTabOrder(search, matching);
    setTabOrder(matching, btnInclude);
    setTabOrder(btnInclude, btnExclude);
    setTabOrder(btnExclude, btnAllExclude);
    setTabOrder(btnAllExclude, selected);
    setTabOrder(selected, btnHelp);
}

void TSelectContentQuestionsForm::retranslate()
{
    windowCaption->setText(m_readOnly ? tr("View Selected Questions")
                                      : tr("Select Library Questions"));
    labelSearch->setText(tr("Search:"));
    labelMatching->setText(tr("Search Results"));
    labelSelected->setText(tr("Selected Questions"));
    btnHelp->setToolTip(tr("Help"));
    btnInclude->setToolTip(tr("Include"));
    btnExclude->setToolTip(tr("Exclude"));
    btnAllExclude->setToolTip(tr("Exclude all"));
    btnUp->setToolTip(tr("Move up"));
    btnDown->setToolTip(tr("Move down"));
    btnRunDrillMatching->setToolTip(tr("Run Drill"));
    btnRunDrillSelected->setToolTip(tr("Run Drill"));
    matching->retranslateHeaders();
    selected->retranslateHeaders();
}

void TSelectContentQuestionsForm::setSelection(const QList<int> &questionNums, bool readOnly,
                                               int appNum)
{
    m_readOnly = readOnly;
    m_appNum = appNum;
    m_selection = questionNums;
    refresh();
}

void TSelectContentQuestionsForm::refresh()
{
    m_updating = true;
    for (QWidget *editing : {static_cast<QWidget *>(searchGroup), matchingGroup,
                             includeExcludeGroup, selectedCaptionGroup,
                             static_cast<QWidget *>(btnUp), static_cast<QWidget *>(btnDown)})
        editing->setVisible(!m_readOnly);
    windowCaption->setText(m_readOnly ? tr("View Selected Questions")
                                      : tr("Select Library Questions"));
    // The selected list's drill button stays in reach while its caption
    // row is hidden: in view mode it stands before the help button.
    if (m_readOnly && captionRow->indexOf(btnRunDrillSelected) < 0) {
        btnRunDrillSelected->setParent(this);
        captionRow->insertWidget(captionRow->count() - 1, btnRunDrillSelected);
    } else if (!m_readOnly && selectedCaptionRow->indexOf(btnRunDrillSelected) < 0) {
        btnRunDrillSelected->setParent(selectedCaptionGroup);
        selectedCaptionRow->addWidget(btnRunDrillSelected);
    }
    btnRunDrillSelected->show();
    if (!m_readOnly)
        matching->setQuestions(m_search.findQuestions(search->text(), m_selection, {}, false,
                                                      m_appNum));
    selected->setQuestions(
        TContentQuestionList::library()->questionChoices(m_selection, m_appNum, true));
    m_updating = false;
    updateButtons();
}

void TSelectContentQuestionsForm::updateButtons()
{
    if (m_updating)
        return;
    const bool editing = !m_readOnly;
    const bool matchingChosen = !matching->selectedItems().isEmpty();
    btnInclude->setEnabled(editing && matchingChosen);
    btnRunDrillMatching->setEnabled(matchingChosen);
    const int selectedRows = selected->selectedItems().size();
    btnExclude->setEnabled(editing && selectedRows > 0);
    btnAllExclude->setEnabled(editing && selectedRows > 0);
    btnRunDrillSelected->setEnabled(selectedRows > 0);
    const int rows = selected->topLevelItemCount();
    const int current = selected->indexOfTopLevelItem(selected->currentItem());
    const bool movable = editing && selectedRows == 1 && rows > 1;
    btnUp->setEnabled(movable && current > 0);
    btnDown->setEnabled(movable && current >= 0 && current < rows - 1);
}

void TSelectContentQuestionsForm::on_btnInclude_clicked()
{
    if (m_readOnly)
        return;
    m_updating = true;
    const QList<QTreeWidgetItem *> taken = matching->takeSelectedItems();
    for (QTreeWidgetItem *item : taken) {
        m_selection << matching->itemValue(item);
        selected->addTopLevelItem(item);
    }
    if (!taken.isEmpty()) {
        selected->clearSelection();
        selected->setCurrentItem(taken.last());
    }
    m_updating = false;
    updateButtons();
}

void TSelectContentQuestionsForm::on_btnExclude_clicked()
{
    if (m_readOnly)
        return;
    m_updating = true;
    const QList<QTreeWidgetItem *> taken = selected->takeSelectedItems();
    for (QTreeWidgetItem *item : taken) {
        m_selection.removeOne(selected->itemValue(item));
        delete item;
    }
    m_updating = false;
    refresh();
}

void TSelectContentQuestionsForm::move(int step)
{
    const QModelIndexList indexes = selected->selectionModel()->selectedRows();
    if (m_readOnly || indexes.isEmpty())
        return;
    const int row = indexes.first().row();
    const int target = row + step;
    if (target < 0 || target >= selected->topLevelItemCount())
        return;
    // The rows shown are the selection's numbers that have a question, so
    // the numbers of the two rows trade places in the selection.
    const QList<int> shown = rowValues(*selected);
    m_selection.swapItemsAt(m_selection.indexOf(shown.at(row)),
                            m_selection.indexOf(shown.at(target)));
    m_updating = true;
    QTreeWidgetItem *item = selected->takeTopLevelItem(row);
    selected->insertTopLevelItem(target, item);
    selected->clearSelection();
    selected->setCurrentItem(item);
    m_updating = false;
    updateButtons();
}

void TSelectContentQuestionsForm::on_btnUp_clicked()
{
    move(-1);
}

void TSelectContentQuestionsForm::on_btnDown_clicked()
{
    move(1);
}

void TSelectContentQuestionsForm::on_search_textEditedDelayed()
{
    refresh();
}

void TSelectContentQuestionsForm::on_btnAllExclude_clicked()
{
    if (m_readOnly)
        return;
    m_selection.clear();
    refresh();
}

void TSelectContentQuestionsForm::on_selected_itemSelectionChanged()
{
    updateButtons();
}

void TSelectContentQuestionsForm::runDrill(const TContentQuestionsWidget *list)
{
    if (list->topLevelItemCount() > 0 && list->currentItem())
        emit showAdmin(LibraryAdminKey::singleDrill, 0, list->currentValue());
}

void TSelectContentQuestionsForm::on_btnRunDrillMatching_clicked()
{
    runDrill(matching);
}

void TSelectContentQuestionsForm::on_btnRunDrillSelected_clicked()
{
    runDrill(selected);
}

void TSelectContentQuestionsForm::on_btnHelp_clicked()
{
    THelpSystem::instance()->showPage(pickerHelpPage);
}

void TSelectContentQuestionsForm::closeEvent(QCloseEvent *event)
{
    if (!m_readOnly && m_selection.isEmpty()
        && (matching->topLevelItemCount() > 0 || !search->text().isEmpty())) {
        showError(tr("You must select at least one question for this entry."));
        event->ignore();
        return;
    }
    TAdminForm::closeEvent(event);
}

void TSelectContentQuestionsForm::showEvent(QShowEvent *event)
{
    fitAndCentreOver(this, nullptr, preferredSize(), pickerScreenMargin);
    TAdminForm::showEvent(event);
}
