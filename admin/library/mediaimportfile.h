#ifndef ADMIN_LIBRARY_MEDIAIMPORTFILE_H
#define ADMIN_LIBRARY_MEDIAIMPORTFILE_H

#include <QBuffer>
#include <QString>

#include <memory>

class QIODevice;
class QWidget;
class TContentFile;
class TTaskResult;

// One file of a media import on its way into the library: the new record
// and the device its bytes are uploaded from. Preparing reads the file's
// content as outside data: an image must decode, audio, notation and MIDI
// must be what their file name says and open as media; the record takes
// the details the content gives, and audio that needs encoding is
// converted (the converted bytes are then what is uploaded). Nothing is
// stored here.
class TMediaImportFile
{
    Q_DISABLE_COPY(TMediaImportFile)

public:
    // Takes the new record, which names its kind (CONTENT_TYPE) and its
    // file (FILE_NAME) and has its default extract.
    explicit TMediaImportFile(std::unique_ptr<TContentFile> file);
    ~TMediaImportFile();

    // Opens the file at path and prepares it; false with the reason in
    // result (the checking failures wrapped under "There was a problem
    // checking the contents of the file.").
    bool prepareImportFile(TTaskResult &result, const QString &path, QWidget *parent);
    // The same over an open device that the object then owns.
    bool prepareImportDevice(TTaskResult &result, std::unique_ptr<QIODevice> source,
                             QWidget *parent);

    // Checks the content of source by the kind of the file: fills the
    // default extract's details and, for media that convert, writes the
    // converted bytes to converted. False with code 16 and the reason.
    static bool checkImportContent(TTaskResult &result, TContentFile *file, QIODevice *source,
                                   QIODevice *converted, QWidget *parent);

    TContentFile *file() const { return m_file.get(); }
    std::unique_ptr<TContentFile> takeFile();
    // The converted bytes, else the file itself, rewound; null before a
    // successful preparation.
    QIODevice *uploadDevice() const { return m_upload; }

private:
    std::unique_ptr<TContentFile> m_file;
    std::unique_ptr<QIODevice> m_source;
    QBuffer m_converted;
    QIODevice *m_upload = nullptr;
};

#endif // ADMIN_LIBRARY_MEDIAIMPORTFILE_H
