#ifndef CORE_BASE_CHILDPROCESSFILES_H
#define CORE_BASE_CHILDPROCESSFILES_H

// A child process inherits every file the program holds open that is not
// marked close-on-exec, and the embedded database engine leaves its files
// unmarked: the database file among them, whose lock then lives as long as
// the child. A browser or the help viewer started before the login would so
// keep the program from attaching its local database again ("Database
// already opened with engine instance, incompatible with current").
//
// Called just before the program starts a child, this marks every
// descriptor above the standard three close-on-exec. False when the list of
// descriptors could not be read or one could not be marked.
bool keepFilesFromChildProcesses();

#endif // CORE_BASE_CHILDPROCESSFILES_H
