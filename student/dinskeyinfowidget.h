#ifndef STUDENT_DINSKEYINFOWIDGET_H
#define STUDENT_DINSKEYINFOWIDGET_H

#include <QGroupBox>
#include <QVector>

#include <memory>

namespace Ui {
class TDInsKeyInfoWidget;
}

class TInstrument;
class TInstrumentKeyRange;
class TNotation;

// The instrument keys of a lesson page: the instruments built in keys, the
// keys of the selected one and, for the selected key, how a note sounds and
// how it is written, or with showRange its regular and professional
// compass.
class TDInsKeyInfoWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString insNumbers READ insNumbers WRITE setInsNumbers DESIGNABLE true
                   SCRIPTABLE true STORED true)
    Q_PROPERTY(bool showRange READ showRange WRITE setShowRange DESIGNABLE true SCRIPTABLE true
                   STORED true)

public:
    explicit TDInsKeyInfoWidget(QWidget *parent = nullptr);
    ~TDInsKeyInfoWidget() override;

    // The instruments the page lists, comma-separated; empty for every
    // instrument with keys. Numbers without an instrument are dropped.
    QString insNumbers() const;
    void setInsNumbers(const QString &text);
    bool showRange() const { return m_showRange; }
    void setShowRange(bool show);

private slots:
    void on_instrumentList_currentItemChanged();
    void on_keyList_currentItemChanged();

private:
    void fillInstrumentList();
    const TInstrument *currentInstrument() const;
    void showSoundingAndWritten(const TInstrumentKeyRange &range);
    void showRanges(const TInstrumentKeyRange &range);

    std::unique_ptr<Ui::TDInsKeyInfoWidget> ui;
    QVector<int> m_numbers;
    bool m_showRange = false;
};

#endif // STUDENT_DINSKEYINFOWIDGET_H
