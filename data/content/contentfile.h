#ifndef DATA_CONTENT_CONTENTFILE_H
#define DATA_CONTENT_CONTENTFILE_H

#include "data/content/contentextractlist.h"
#include "data/db/datarecord.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUuid>

class TTaskResult;

// One media item of the library (a row of C_CONTENT_FILE): a recording,
// an image, a score or a MIDI file, whose bytes the content store keeps
// under its UUID. It owns its extracts; the default extract stands for the
// whole file and gives it its title. Built-in files are read-only, show
// their copyright translated and save the stored text.
class TContentFile : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TContentFile)

public:
    // The kinds of CONTENT_TYPE.
    enum Kind : int { KindUnknown = 0, KindAudio = 1, KindImage = 2, KindNotation = 3, KindMidi = 4 };

    TContentFile() = default;
    // Copies every member; the copy owns copies of the extracts, which
    // still point to this file.
    TContentFile(const TContentFile &other);
    TContentFile &operator=(const TContentFile &) = delete;
    ~TContentFile() override;

    // The file's flags or any extract's.
    bool isDirty() const override;
    // The row, then the dirty extracts unless the file is deleted (the
    // database removes a deleted file's extracts with it).
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    TContentExtract *defaultExtract() const;
    // True for a deleted file and for one with a default extract.
    bool validate(TTaskResult &result) const;
    QString lengthText() const;
    QString kindName() const;
    QString kindAndLengthText() const;
    QString composerName(bool lastFirst) const;
    QString uuidText() const;
    QString extractChoiceText(const TContentExtract *extract) const;
    bool matchesText(const QString &text) const;
    // Editing follows the school's setting for items in use; a delete
    // never takes an item that questions use (their music would go).
    bool canDelete() const;
    bool canEdit() const;
    bool isReadOnly() const;
    void translateTexts();
    void clearSearchMarks();

    const QString &title() const { return m_title; }
    // Also names the default extract, which the file must have.
    void setTitle(const QString &title);
    // Audio, notation and MIDI files can be played; images cannot.
    bool isPlayable() const;
    // The playable kinds have a length, in seconds or bars.
    bool hasLength() const;
    int length() const;
    // The bytes from the content store; empty with the reason in result.
    QByteArray fileData(TTaskResult &result) const;
    // " secs", " bar" or " bars" by the kind; empty for the others.
    QString lengthUnitText(bool singular) const;

    // The import dialog's filters in display order: all supported files,
    // then MIDI, sound, image and notation.
    static QStringList importFileFilters();
    // The kind of a file-name suffix given without its dot; KindUnknown for
    // one that cannot be imported.
    static int kindForExtension(const QString &suffix);

    static int fileNameMaxLength(const QSqlDatabase &database);
    static int copyrightMaxLength(const QSqlDatabase &database);
    static int extractNameMaxLength(const QSqlDatabase &database);

    // A fresh key of C_CONTENT_FILE, or -1 with the reason in result.
    static int nextFileNum(TTaskResult &result, const QSqlDatabase &database);
    // A new editable file with a new default extract, owned by the caller;
    // null with the reason in result when no key can be drawn.
    static TContentFile *createNew(TTaskResult &result, const QSqlDatabase &database);
    // An editable copy under new numbers, owned by the caller, who stores
    // its bytes under a new UUID. When a key cannot be drawn the result
    // holds the error; the copy may then be deleted without disturbing
    // this file's extracts in the catalogue.
    TContentFile *duplicate(TTaskResult &result, const QSqlDatabase &database) const;

    int FILE_NUM = 0;
    QString FILE_NAME;
    int CONTENT_TYPE = KindUnknown;
    QString URL;
    // 0 stands for NULL.
    int COMPOSER_NUM = 0;
    QString copyright;
    QString storedCopyright;
    // Null while the bytes are not stored.
    QUuid UUID;
    bool EDITABLE = true;
    int SIZE_KB = 0;
    TContentExtractList extracts;
    // State left by the library search.
    bool searchReached = false;
    bool searchMatched = false;
    QList<int> searchQuestions;
    // A library question uses one of the extracts.
    bool usedByQuestion = false;

private:
    friend class TContentExtract;
    friend class TContentFileList;
    QString m_title;
};

#endif // DATA_CONTENT_CONTENTFILE_H
