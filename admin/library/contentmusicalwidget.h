#ifndef ADMIN_LIBRARY_CONTENTMUSICALWIDGET_H
#define ADMIN_LIBRARY_CONTENTMUSICALWIDGET_H

#include "admin/library/storedchoices.h"

#include <QGroupBox>

#include <memory>

class TContentExtract;
class TContentFile;

namespace Ui {
class ContentMusicalWidget;
}

// The musical facts recorded for one library extract: tonality, key
// signature, tonic, metre, tempo, tempo term and featured instrument. The
// tonic follows the key and the tempo term the tempo while the user edits;
// loading shows the stored values as they are. The embedding form loads and
// stores it; the widget saves nothing itself.
class TContentMusicalWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit TContentMusicalWidget(QWidget *parent = nullptr);
    ~TContentMusicalWidget() override;

    // Binds the widget to the extract and shows its values; the file is
    // remembered and not read.
    void loadContent(TContentFile *file, TContentExtract *extract);
    // Writes the shown values into the extract bound last, each only when
    // it differs. A stored value that none of a control's choices carries
    // stays as stored while the control still shows what loading put there.
    void storeContent();

private slots:
    void on_meter_currentIndexChanged(int index);
    void on_tempo_tempoChanged(int tempo);
    void on_tonality_currentIndexChanged(int index);
    void on_keySignature_currentIndexChanged(int index);

private:
    void setTonicFromKey();

    TContentExtract *m_extract = nullptr;
    TContentFile *m_file = nullptr;
    bool m_updating = true;
    TStoredChoices m_storedChoices;
    std::unique_ptr<Ui::ContentMusicalWidget> ui;
};

#endif // ADMIN_LIBRARY_CONTENTMUSICALWIDGET_H
