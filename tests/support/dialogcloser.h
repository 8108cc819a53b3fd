#ifndef TESTS_SUPPORT_DIALOGCLOSER_H
#define TESTS_SUPPORT_DIALOGCLOSER_H

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Stands in for the user at every window of one class (as the meta-object
// system names it, say "TContentFileEditor") while it lives: each that
// shows is counted, handed to the optional function while it is up, and
// then closed as its close button closes it, from within its own modal
// loop when it has one.
class DialogCloser : public QObject
{
    Q_OBJECT

public:
    explicit DialogCloser(const char *className,
                          const std::function<void(QWidget *)> &onShow = nullptr);
    ~DialogCloser() override;

    int shown() const { return m_shown; }
    // The last window that showed; null once it is gone.
    QWidget *last() const { return m_last; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QByteArray m_className;
    std::function<void(QWidget *)> m_onShow;
    QPointer<QWidget> m_last;
    int m_shown = 0;
};

#endif // TESTS_SUPPORT_DIALOGCLOSER_H
