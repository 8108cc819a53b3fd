#ifndef EDITORS_SELECTORS_SELECTALLSINGLE_H
#define EDITORS_SELECTORS_SELECTALLSINGLE_H

#include <QGroupBox>
#include <QString>

class QRadioButton;
class TButtonGroup;
class TComboBox;

// A choice between all items, a single item picked in the combo box and,
// where shown, a third way: radio buttons with ids 0, 1 and 2 over the
// combo box, which is enabled while "single" (id 1) is chosen.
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

    QString titleGroup() const { return title(); }
    void setTitleGroup(const QString &text) { setTitle(text); }
    QString titleRadio0() const;
    void setTitleRadio0(const QString &text);
    QString titleRadio1() const;
    void setTitleRadio1(const QString &text);
    QString titleRadio2() const;
    void setTitleRadio2(const QString &text);
    bool radio2Visible() const { return m_radio2Visible; }
    void setRadio2Visible(bool visible);
    // Kept for the owners that lay their choices out as lists.
    bool useListBoxes() const { return m_useListBoxes; }
    void setUseListBoxes(bool use) { m_useListBoxes = use; }

    int checkedId() const;
    void setCheckedId(int id);
    TComboBox *comboBox() const { return m_combo; }
    // The value of the chosen combo item; 0 when none is chosen.
    int selectedValue() const;

signals:
    void radioClicked(int id);

private:
    void radioButtonClicked(int id);
    void updateComboEnabled();

    TButtonGroup *m_group;
    QRadioButton *m_radios[3];
    TComboBox *m_combo;
    bool m_radio2Visible = true;
    bool m_useListBoxes = false;
};

#endif // EDITORS_SELECTORS_SELECTALLSINGLE_H
