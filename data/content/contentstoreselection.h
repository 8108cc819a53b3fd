#ifndef DATA_CONTENT_CONTENTSTORESELECTION_H
#define DATA_CONTENT_CONTENTSTORESELECTION_H

class QSqlDatabase;

// Makes the process-wide content store for the main connection during the
// start-up data load: the cloud store, revalidating its cached files, in
// cloud mode, else the hybrid store. A store made before is deleted through
// the event loop; the start-up deletes the last one at the end of the run.
void selectContentFileStore(QSqlDatabase *database);

// Empties the library's disk caches: the waveform envelopes of the
// derived-data cache, then the media files of the process-wide store's
// cloud part. Memory caches and the item hashes stay.
void clearLibraryCache();

#endif // DATA_CONTENT_CONTENTSTORESELECTION_H
