#pragma once
// The period lines of the season's water limits, kept for the result graphs;
// the record itself is shared with them and lives with the common records.

#include "common/records_curves.h"
