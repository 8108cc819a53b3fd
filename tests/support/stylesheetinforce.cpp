/*
 * Saves and restores the sheet through qApp, so a QApplication must exist throughout the object's
 * life.
 */
#include "support/stylesheetinforce.h"

#include <QApplication>

StyleSheetInForce::StyleSheetInForce()
    : m_previousSheet(qApp->styleSheet()),
      m_loader(1)
{
    m_loader.setFileName(QStringLiteral(":/styles/common_main.css"));
}

StyleSheetInForce::~StyleSheetInForce()
{
    qApp->setStyleSheet(m_previousSheet);
}
