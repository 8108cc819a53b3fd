#ifndef CORE_HELPSYSTEM_H
#define CORE_HELPSYSTEM_H

#include "core/base/singleton.h"

#include <QObject>
#include <QString>

class QProcess;

// The help pages are a compiled help collection shown by the help viewer,
// which runs as a child process driven by remote-control commands on its
// standard input. The help system knows the collection of the current
// application and language, starts the viewer on the first request, tells
// it which page to show, and stops it when the collection changes.
class THelpSystem : public QObject
{
    Q_OBJECT

public:
    static THelpSystem *instance();
    // Stops a running viewer; called when the application shuts down.
    static void destroyInstance();

    // Chooses the collection of an application and language ("en_US" when
    // the language has none) and its help namespace; a running viewer stops.
    void setCollection(const QString &appName, const QString &language);
    // base replaces the namespace when not empty.
    void showPage(const QString &page, const QString &base = QString());
    void showTopicHelp(const QString &topic);
    void showTopicDrillHelp(const QString &topic);
    // Also tells the settings whether the collection is installed, which
    // shows the forms' help buttons (TProgramSettings::showHelp).
    void setCollectionFile(const QString &path);
    void setNamespace(const QString &helpNamespace);

    const QString &collectionFile() const { return m_collectionFile; }
    const QString &helpNamespace() const { return m_helpNamespace; }

    // The viewer program, "Assistant" in the executable's folder unless set.
    const QString &viewerProgram() const { return m_viewerProgram; }
    void setViewerProgram(const QString &program);

    static QString collectionPath(const QString &appName, const QString &language, int major);
    // The maker's home page, which the contact text names.
    static QString webSiteAddress();
    // Where the viewer keeps its copies of the collections it has opened.
    static QString viewerCacheFolder();

private:
    friend class TSingleton<THelpSystem>;
    THelpSystem();
    ~THelpSystem() override;

    QString ensureViewerStarted();
    void sendCommand(const QString &command);
    void clearViewerCache();
    void stopViewer();

    QProcess *m_viewerProcess = nullptr;
    QString m_collectionFile;
    QString m_helpNamespace;
    QString m_viewerProgram;
};

#endif // CORE_HELPSYSTEM_H
