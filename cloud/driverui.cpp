/*
 * Holds the one installed implementation as a plain pointer, null at first; replacing it deletes
 * nothing.
 */
#include "cloud/driverui.h"

namespace THttpIBase {

namespace {

const DriverUi *g_driverUi = nullptr;

} // namespace

const DriverUi *DriverUi::installed()
{
    return g_driverUi;
}

const DriverUi *DriverUi::install(const DriverUi *ui)
{
    const DriverUi *replaced = g_driverUi;
    g_driverUi = ui;
    return replaced;
}

} // namespace THttpIBase
