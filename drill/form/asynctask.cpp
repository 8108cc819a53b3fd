/*
 * Hands the parent to QObject, which deletes its children with itself.
 */
#include "drill/form/asynctask.h"

TAsyncTask::TAsyncTask(QObject *parent) : QObject(parent) {}
