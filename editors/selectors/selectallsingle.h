#ifndef EDITORS_SELECTORS_SELECTALLSINGLE_H
#define EDITORS_SELECTORS_SELECTALLSINGLE_H

#include <QGroupBox>
#include <QString>

#include <array>
#include <memory>

class QAbstractButton;
class QButtonGroup;
class TComboBox;
class TTableWidget;

namespace Ui {
class formSelectAllSingle;
}

// A choice between all items, a single item picked in a chooser below the
// second radio button and, where shown, a second kind of item picked below
// the third: radio buttons with ids 0, 1 and 2. Each chooser is a combo box
// or, with useListBoxes, a one-column list, enabled while its radio button
// is checked. The owner fills the choosers and reads back the checked id
// and the chosen value.
class TSelectAllSingle : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString titleGroup READ titleGroup WRITE setTitleGroup)
    Q_PROPERTY(QString titleRadio0 READ titleRadio0 WRITE setTitleRadio0)
    Q_PROPERTY(QString titleRadio1 READ titleRadio1 WRITE setTitleRadio1)
    Q_PROPERTY(QString titleRadio2 READ titleRadio2 WRITE setTitleRadio2)
    Q_PROPERTY(bool radio2Visible READ radio2Visible WRITE setRadio2Visible)
    Q_PROPERTY(bool useListBoxes READ useListBoxes WRITE setUseListBoxes)

public:
    enum Choice { AllChoice = 0, SingleChoice = 1, OtherChoice = 2 };

    explicit TSelectAllSingle(QWidget *parent = nullptr);
    ~TSelectAllSingle() override;

    QString titleGroup() const { return title(); }
    void setTitleGroup(const QString &text) { setTitle(text); }
    QString titleRadio0() const;
    void setTitleRadio0(const QString &text);
    QString titleRadio1() const;
    void setTitleRadio1(const QString &text);
    QString titleRadio2() const;
    void setTitleRadio2(const QString &text);
    bool radio2Visible() const;
    // The third radio button's chooser follows the button.
    void setRadio2Visible(bool visible);
    bool useListBoxes() const { return m_useListBoxes; }
    void setUseListBoxes(bool use);

    int checkedRadio() const;
    // The value and text of the checked radio button's chooser; 0 and an
    // empty text for "all".
    int selectedValue() const;
    QString selectedText() const;
    TComboBox *comboBox1() const;
    TComboBox *comboBox2() const;
    TTableWidget *listWidget1() const;
    TTableWidget *listWidget2() const;

    bool isRadioEnabled(int id) const;
    void setRadioEnabled(int id, bool enabled);
    // Emits nothing.
    void setRadioChecked(int id, bool checked);
    void updateEnabled();
    // Adds a widget below the choices, across both columns.
    void addWidget(QWidget *widget);

signals:
    // The user clicked a radio button; the checked id.
    void radioClicked(int value);

private slots:
    void radioButton_clicked();

private:
    std::unique_ptr<Ui::formSelectAllSingle> ui;
    QButtonGroup *m_group;
    bool m_useListBoxes = false;
    std::array<TComboBox *, 3> m_combos{};
    std::array<TTableWidget *, 3> m_lists{};
};

#endif // EDITORS_SELECTORS_SELECTALLSINGLE_H
