#ifndef CORE_MESSAGEBOX_H
#define CORE_MESSAGEBOX_H

#include <QMessageBox>

// A message box that the user can widen (never below 300 pixels), for
// example after opening the detail pane, while its buttons keep their
// natural width.
class TMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit TMessageBox(QWidget *parent);

protected:
    bool event(QEvent *event) override;
};

#endif // CORE_MESSAGEBOX_H
