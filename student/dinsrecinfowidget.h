#ifndef STUDENT_DINSRECINFOWIDGET_H
#define STUDENT_DINSRECINFOWIDGET_H

#include <QByteArray>
#include <QFrame>
#include <QVector>

#include <memory>

namespace Ui {
class TDInsRecInfoWidget;
}

class TInstrument;

// The instrument sounds of a lesson page: a list of instruments and the
// picture of the selected one; a click on the picture plays one of the
// instrument's recorded samples.
class TDInsRecInfoWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString insNumbers READ insNumbers WRITE setInsNumbers DESIGNABLE true
                   SCRIPTABLE true STORED true)

public:
    explicit TDInsRecInfoWidget(QWidget *parent = nullptr);
    ~TDInsRecInfoWidget() override;

    // The instruments the page lists, comma-separated; empty for every
    // instrument with samples. Numbers without an instrument are dropped.
    QString insNumbers() const;
    void setInsNumbers(const QString &text);

private slots:
    void on_instrumentList_currentItemChanged();

private:
    // The picture's click; no slot, so that the form's connection by name
    // finds no button to look for.
    void on_btnPlay_clicked();
    void fillList();
    const TInstrument *currentInstrument() const;

    std::unique_ptr<Ui::TDInsRecInfoWidget> ui;
    QVector<int> m_numbers;
    // The sample last loaded for playing.
    QByteArray m_sample;
};

#endif // STUDENT_DINSRECINFOWIDGET_H
