#ifndef ADMIN_FRMADMINSOUNDPIC_H
#define ADMIN_FRMADMINSOUNDPIC_H

#include <QPointer>
#include <QWidget>

class QCheckBox;

// The settings page of the program's sounds: whether the start-up and
// closing sounds and the sounds of right and wrong answers play. A change
// takes effect at once in the program settings.
class TfrmAdminSoundPic : public QWidget
{
    Q_OBJECT

public:
    TfrmAdminSoundPic(int adminKey, int mode, QObject *owner, QWidget *parent);

    int adminKey() const { return m_adminKey; }
    int mode() const { return m_mode; }
    QObject *owner() const { return m_owner; }

    // By TProgramSettings::SoundFlag, start-up to incorrect answer.
    QCheckBox *soundBox(int flag) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    const int m_adminKey;
    const int m_mode;
    QPointer<QObject> m_owner;
    QList<QCheckBox *> m_soundBoxes;
};

#endif // ADMIN_FRMADMINSOUNDPIC_H
