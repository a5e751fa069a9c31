// The log of this test program, shared by its files: the error log opens
// one file for the whole process.
#pragma once

#include "support/log_file.h"

inline LogFile moduleLog;
