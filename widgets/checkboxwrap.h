#ifndef WIDGETS_CHECKBOXWRAP_H
#define WIDGETS_CHECKBOXWRAP_H

#include <QWidget>

#include <memory>

namespace Ui {
class checkBoxWrap;
}

class QCheckBox;
class TLabelWidget;

// A check box whose text wraps over several lines and is clickable itself:
// a click on the box or on the text toggles it and emits clicked() once.
class TCheckBoxWrap : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit TCheckBoxWrap(QWidget *parent = nullptr);
    ~TCheckBoxWrap() override;

    bool isChecked() const;
    void setChecked(bool checked);
    QString text() const;
    void setText(const QString &text);

    QCheckBox *checkBox() const;
    TLabelWidget *label() const;

signals:
    void clicked();

private slots:
    void on_label_clicked();

private:
    std::unique_ptr<Ui::checkBoxWrap> ui;
};

#endif // WIDGETS_CHECKBOXWRAP_H
