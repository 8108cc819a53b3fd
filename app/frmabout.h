#ifndef APP_FRMABOUT_H
#define APP_FRMABOUT_H

#include "core/korvelform.h"

class QLabel;

// The About box: the splash picture as background and over it, in white,
// the product name and version, the database and content versions, the
// school's content options in cloud mode and the copyright text. It has the
// picture's size and cannot be resized.
class TfrmAbout : public TKorvelForm
{
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget *parent);

    QLabel *labelVersion() const { return m_labelVersion; }
    QLabel *labelDBVersion() const { return m_labelDBVersion; }
    QLabel *labelContentOptions() const { return m_labelContentOptions; }
    QLabel *labelCopyright() const { return m_labelCopyright; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private:
    QLabel *m_labelVersion = nullptr;
    QLabel *m_labelDBVersion = nullptr;
    QLabel *m_labelContentOptions = nullptr;
    QLabel *m_labelCopyright = nullptr;
    int m_dbVersion = -1;
    int m_contentVersion = -1;
};

#endif // APP_FRMABOUT_H
