/*
 * The constructor registers the object for Instance; the destructor clears the pointer only while
 * it still names that object.
 */
#include "forms/error_report.h"

namespace vantrel {

namespace {

ErrorReport* programReport = nullptr;

} // namespace

ErrorReport::ErrorReport()
{
    programReport = this;
}

ErrorReport::~ErrorReport()
{
    if (programReport == this)
        programReport = nullptr;
}

ErrorReport& ErrorReport::Instance()
{
    return *programReport;
}

} // namespace vantrel
