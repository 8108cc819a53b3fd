/*
 * Passes the parent to QObject, which deletes the task with it.
 */
#include "drill/runners/asynctask.h"

TAsyncTask::TAsyncTask(QObject *parent) : QObject(parent) {}
