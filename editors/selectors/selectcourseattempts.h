#ifndef EDITORS_SELECTORS_SELECTCOURSEATTEMPTS_H
#define EDITORS_SELECTORS_SELECTCOURSEATTEMPTS_H

#include <QGroupBox>

#include <memory>

class QButtonGroup;

namespace Ui {
class TSelectCourseAttempts;
}

// The box that chooses which attempts of a course or test the results come
// from: the last, the best (optionally by detailed scores), all listed
// individually, all combined, or one attempt picked in a combo box. The
// user's changes are announced; changes made through the operations are
// not, but for an attempt that a refill had to clamp to the new count.
class TSelectCourseAttempts : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool attemptBestVisible READ attemptBestVisible WRITE setAttemptBestVisible)
    Q_PROPERTY(bool attemptAllVisible READ attemptAllVisible WRITE setAttemptAllVisible)
    Q_PROPERTY(
        bool attemptCombinedVisible READ attemptCombinedVisible WRITE setAttemptCombinedVisible)
    Q_PROPERTY(
        bool attemptDetailedVisible READ attemptDetailedVisible WRITE setAttemptDetailedVisible)

public:
    // The attempt types, the ids of the radio buttons.
    enum AttemptType {
        AttemptLast = 0,
        AttemptAll = 1,
        AttemptCombined = 2,
        AttemptSingle = 3,
        AttemptBest = 4
    };

    explicit TSelectCourseAttempts(QWidget *parent = nullptr);
    ~TSelectCourseAttempts() override;

    bool attemptBestVisible() const;
    // Shows or hides the best attempt with its detailed-scores box.
    void setAttemptBestVisible(bool visible);
    bool attemptAllVisible() const;
    void setAttemptAllVisible(bool visible);
    bool attemptCombinedVisible() const;
    void setAttemptCombinedVisible(bool visible);
    bool attemptDetailedVisible() const;
    void setAttemptDetailedVisible(bool visible);

    // Announces nothing.
    void setAttemptType(int type);
    int attemptType() const;
    // Refills the attempts "Attempt 1" to "Attempt <count>" with the
    // selected one current; nothing happens when the count is unchanged.
    void setAttemptCount(int count, int selected);
    // Counted from 1; 1 for every type but a single attempt.
    int attemptNumber() const;
    bool useDetailed() const;
    void setUseDetailed(bool use);
    void updateEnabled();

signals:
    void attemptTypeChanged(int value);
    void attemptNumChanged(int value);

private slots:
    void radioClicked(int id);
    void on_comboAttempts_currentIndexChanged(int index);
    void on_cbAttemptBestDetailed_clicked();

private:
    std::unique_ptr<Ui::TSelectCourseAttempts> ui;
    QButtonGroup *m_group;
    bool m_emitChanges = false;
};

#endif // EDITORS_SELECTORS_SELECTCOURSEATTEMPTS_H
