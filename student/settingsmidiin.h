#ifndef STUDENT_SETTINGSMIDIIN_H
#define STUDENT_SETTINGSMIDIIN_H

#include <QWidget>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSpacerItem;
class TComboBox;

// The MIDI input preferences: whether MIDI input is on, from which device,
// and whether practice echoes incoming notes to the output. Each change
// goes at once into the program settings; the host reopens the input when
// the page signals it and writes the settings to disk itself.
class TSettingsMIDIIn : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool midiThroughVisible READ midiThroughVisible WRITE setMidiThroughVisible)
    Q_PROPERTY(bool allowMIDIInVisible READ allowMIDIInVisible WRITE setAllowMIDIInVisible)

public:
    explicit TSettingsMIDIIn(QWidget *parent = nullptr);

    bool midiThroughVisible() const;
    void setMidiThroughVisible(bool visible);
    bool allowMIDIInVisible() const;
    void setAllowMIDIInVisible(bool visible);

    void setDeviceList(const QStringList &names);
    int deviceCount() const;
    // Selects the stored input device (its case ignored, the first device
    // when it is missing) and stores the name shown back.
    int selectDeviceFromSettings();
    // As a click of the user: stores the state and signals it.
    void setUseMIDIInput(bool use);
    void setUseMIDIInputEnabled(bool enabled);
    void setMidiThrough(bool through);
    void setIndicator(bool lit);
    void retranslate();

    QCheckBox *useMIDIInputBox() const { return m_cbUseMIDIInput; }
    TComboBox *deviceList() const { return m_lbMidiInputDeviceList; }
    QCheckBox *midiThroughBox() const { return m_cbUseMidiThrough; }
    QLabel *indicator() const { return m_midiInIndicator; }
    int indentWidth() const;

signals:
    void useMIDIInput_clicked(bool checked);
    void midiInputDeviceList_currentIndexChanged(const QString &name);

private slots:
    void on_cbUseMIDIInput_clicked();
    void on_lbMidiInputDeviceList_currentIndexChanged(const QString &name);
    void on_cbUseMidiThrough_clicked();

private:
    void setupUi();

    bool m_loading = true;
    QGridLayout *m_outerLayout = nullptr;
    QGroupBox *m_groupBoxOuter = nullptr;
    QGridLayout *m_groupLayout = nullptr;
    QCheckBox *m_cbUseMIDIInput = nullptr;
    QSpacerItem *m_indent = nullptr;
    QLabel *m_midiInputLabel = nullptr;
    TComboBox *m_lbMidiInputDeviceList = nullptr;
    QLabel *m_midiInIndicator = nullptr;
    QCheckBox *m_cbUseMidiThrough = nullptr;
};

#endif // STUDENT_SETTINGSMIDIIN_H
