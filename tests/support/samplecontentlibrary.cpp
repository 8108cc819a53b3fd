/*
 * Fills the program's shared content list with sample files and extracts, and can save them to a
 * database. The list is emptied when the library object is made and again when it is destroyed, so
 * entries and the pointers handed out should not be used beyond its lifetime.
 */
#include "support/samplecontentlibrary.h"

#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"

SampleContentLibrary::SampleContentLibrary()
{
    contentFiles().clearAll();
}

SampleContentLibrary::~SampleContentLibrary()
{
    contentFiles().clearAll();
}

TContentFile *SampleContentLibrary::addFile(int fileNum, int kind, const QString &title,
                                            int extractNum, int length)
{
    auto *file = new TContentFile;
    file->FILE_NUM = fileNum;
    file->CONTENT_TYPE = kind;
    file->FILE_NAME = title;
    auto *whole = new TContentExtract;
    whole->EXTRACT_NUM = extractNum;
    whole->FILE_NUM = fileNum;
    whole->IS_DEFAULT = true;
    whole->END_POS = length;
    whole->file = file;
    file->extracts.append(whole);
    file->setTitle(title);
    // Cleared after setTitle, so the default extract starts out unmodified whatever the title
    // change did to it.
    whole->modified = false;
    contentFiles().append(file);
    contentFiles().registerExtract(whole);
    return file;
}

// Adds a part of a file that addFile has made, such as 50 to 120 of a length of 300. The range is
// not checked against the file's length.
TContentExtract *SampleContentLibrary::addExtract(TContentFile *file, int extractNum,
                                                  const QString &name, int start, int end)
{
    auto *extract = new TContentExtract;
    extract->EXTRACT_NUM = extractNum;
    extract->FILE_NUM = file->FILE_NUM;
    extract->START_POS = start;
    extract->END_POS = end;
    extract->extractName = name;
    extract->file = file;
    file->extracts.append(extract);
    contentFiles().registerExtract(extract);
    return extract;
}

QString SampleContentLibrary::store(const QSqlDatabase &database)
{
    // Everything is marked new on each call, whatever an earlier save left in the flags.
    for (TContentFile *file : contentFiles()) {
        file->isNew = true;
        for (TContentExtract *extract : file->extracts)
            extract->isNew = true;
    }
    TTaskResult result;
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    // The commit is reached only when the save succeeded; either failure returns the collected
    // text.
    if (!contentFiles().save(result, query) || !transaction.commit(result))
        return result.fullText();
    return QString();
}
