#ifndef DATA_CONTENT_CONTENTEXTRACT_H
#define DATA_CONTENT_CONTENTEXTRACT_H

#include "data/db/datarecord.h"
#include "theory/timesig.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>

class TContentFile;
class TMediaSource;
class TTaskResult;

// A named range of a content file (a row of C_CONTENT_EXTRACT): the whole
// file for its default extract, else bars and beats of a score, a time
// span of a recording or MIDI file, or the pixel size of an image. It
// carries the musical details of the range and free meta items kept as an
// XML document in META_INFO. Built-in extracts are read-only and show
// translated texts; they save the stored ones.
//
// An extract belongs to its file's extract list; destroying one takes it
// out of the content catalogue's extract index.
class TContentExtract : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TContentExtract)

public:
    // Meta item types, the type attribute of a MetaItem element.
    enum MetaItemType : int {
        MetaGenre = 0,
        MetaPeriod = 1,
        MetaEnsemble = 2,
        MetaAlternativeName = 3,
        MetaCatalog = 4,
        MetaParentWork = 5,
        MetaDateComposed = 6,
        MetaDatePremiered = 7,
        MetaArranger = 8,
        MetaPerformer = 9,
        MetaAlbum = 10,
        MetaTempoTerm = 13,
        MetaFeaturedInstrument = 14,
        MetaLastType = 15
    };

    TContentExtract() = default;
    TContentExtract(const TContentExtract &other);
    TContentExtract &operator=(const TContentExtract &) = delete;
    ~TContentExtract() override;

    // Rebuilds META_INFO first when the meta items changed.
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    // A fresh key of C_CONTENT_EXTRACT, or -1 with the reason in result.
    static int newExtractNumber(TTaskResult &result, const QSqlDatabase &database);
    static int maxNameLength(const QSqlDatabase &database);
    static int maxDescLength(const QSqlDatabase &database);
    static int maxTagsLength(const QSqlDatabase &database);

    // Empty when the range is valid, else what is wrong.
    QString check() const;
    bool isReadOnly() const;
    // As for the file: the setting lets an extract in use be edited, never
    // deleted.
    bool canEdit() const;
    bool canDelete() const;

    // Replaces the meta items by those of the XML text; false with the
    // reader's error in result, the items read before it kept.
    bool setMetaInfo(TTaskResult &result, const QString &xml);
    void writeMetaInfo();
    QString metaItem(int type) const;
    void setMetaItem(int type, const QString &text);
    int metaItemInt(int type, int defaultValue) const;
    void setMetaItemInt(int type, int value);
    void translateTexts();
    // Whether a meta item's text is one translators cover: not a catalogue
    // number or a date, not empty and not digits only.
    static bool isTranslatableMetaItem(int type, const QString &text);

    // The bytes of the extract's file from the content store; empty with
    // the reason in result when they cannot be fetched.
    QByteArray fileData(TTaskResult &result) const;
    // Takes length, key, tempo, time signature, title and copyright from a
    // media source opened on the file's data.
    void readMediaInfo(TMediaSource *source);
    QString fileTitle() const;
    QString fileSuffix() const;

    QString positionText(int contentType) const;
    int barCount() const;
    QString lengthText() const;
    QString tonalityText() const;
    QString summaryText() const;
    QString detailsText() const;

    // Shown value of each meta item, by type.
    QMap<int, QString> metaItems;
    // Stored text of each translatable meta item, by type.
    QMap<int, QString> untranslatedMetaItems;
    QString metaInfo;
    // The meta items changed since metaInfo was built.
    bool metaInfoDirty = false;
    int EXTRACT_NUM = 0;
    int FILE_NUM = 0;
    int START_POS = 0;
    int END_POS = 0;
    bool IS_DEFAULT = false;
    int START_BEAT = 0;
    int END_AFTER_BEAT = 0;
    QString extractName;
    QString storedExtractName;
    QString extractDesc;
    QString storedExtractDesc;
    QString tags;
    QString storedTags;
    int START_TONALITY = 1;
    int START_KEY_SIG = 0;
    int START_TONIC_NOTE = 2;
    int START_TEMPO = 90;
    TTimeSigClass::Type timeSig = TTimeSigClass::ts44;
    int NUM_PARTS = 0;
    bool EDITABLE = true;
    // The owning file; not owned.
    TContentFile *file = nullptr;
    // State left by the library search.
    bool searchVisited = false;
    bool searchMatched = false;
    QList<int> searchQuestions;
    // A library question uses the extract.
    bool usedByQuestions = false;

private:
    int fileLength() const;
};

// Minutes, seconds and any milliseconds: 61001 gives "1:01.001".
QString millisecondsText(int ms);
// Minutes and seconds rounded up: 59500 gives "1:00".
QString durationText(int ms);

#endif // DATA_CONTENT_CONTENTEXTRACT_H
