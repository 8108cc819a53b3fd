#ifndef ADMIN_LEVELEDITFORM_H
#define ADMIN_LEVELEDITFORM_H

#include "admin/adminform.h"

#include <QElapsedTimer>
#include <QPoint>

#include <memory>

class QCloseEvent;
class TDrill;
class TLevelEditor;
class TSyllabusOptionsWidget;

namespace Ui {
class LevelEditForm;
}

// The administration window in which a teacher views or edits the levels
// of one topic in a syllabus. The opening page gives it a drill whose level
// list holds the syllabus's levels of the topic, read, with the level to
// show current; a combo box moves between them. An editable form saves the
// level it leaves, on a level change and on closing, and stays on a level
// it cannot save; a form for viewing stores and saves nothing.
//
// In the custom mode (the drill runs a custom level) the combo box hides
// and a further tab edits the drill's own general options, which the save
// writes with the level.
class TLevelEditForm : public TAdminForm
{
    Q_OBJECT

public:
    static constexpr int adminKeyLevelEdit = 82;

    // The owner is the application session, whose topic manager makes the
    // topic's level editor.
    TLevelEditForm(QObject *owner, TDrill *drill, bool editable, QWidget *parent);
    ~TLevelEditForm() override;

    // Makes the drill's level at the index current and shows it; nothing
    // for an index outside the drill's levels.
    void loadLevelAt(int index);
    // Stores and saves the current level; true when the form may leave it.
    bool saveLevel();

    // Null for a topic without a registered editor.
    TLevelEditor *editor() const { return m_editor; }
    // The page of the drill's options in the custom mode, else null.
    TSyllabusOptionsWidget *optionsPage() const { return m_optionsPage; }

protected:
    void retranslate() override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_btnHelp_clicked();
    void on_customLevelCombo_currentIndexChanged(int index);
    void moveToNewPos();
    void reselectRow();

private:
    QString title() const;
    QString currentLevelName() const;
    void showCurrentLevelName();

    std::unique_ptr<Ui::LevelEditForm> ui;
    TDrill *const m_drill;
    TLevelEditor *m_editor = nullptr;
    TSyllabusOptionsWidget *m_optionsPage = nullptr;
    const bool m_editable;
    bool m_selecting = true;
    // Shown and placed over its parent: from now on a growth keeps the
    // window's centre.
    bool m_placed = false;
    QElapsedTimer m_opened;
    QPoint m_newPos;
};

#endif // ADMIN_LEVELEDITFORM_H
