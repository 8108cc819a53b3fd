#pragma once

// A class whose meta-object depends on what moc learns from the headers it
// includes: a signal taking a pointer to a Qt widget (registered for queued
// connections only when moc knows the widget is a QObject) and a slot taking
// a standard-library type.

#include <QObject>
#include <QWidget>

#include <vector>

class MocFixture : public QObject
{
    Q_OBJECT

signals:
    void widgetChosen(QWidget *widget);

public slots:
    void takeValues(const std::vector<int> &values);
};
