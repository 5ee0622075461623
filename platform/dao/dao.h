#pragma once

// The database engine: the Jet/DAO model on SQLite.
#include "platform/dao/database.h"
#include "platform/dao/engine.h"
#include "platform/dao/field.h"
#include "platform/dao/querydef.h"
#include "platform/dao/recordset.h"
#include "platform/dao/tabledef.h"
#include "platform/dao/types.h"
