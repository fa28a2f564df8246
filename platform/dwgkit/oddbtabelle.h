#pragma once

// The drawing's tables, their records, dictionaries and the objects the
// import reads beside the entities, one a header: this one gives them all.
#include "oddblineweight.h"
#include "oddbvisibility.h"
#include "oddbsymboltablerecord.h"
#include "oddbsymboltable.h"
#include "oddblayertablerecord.h"
#include "oddblinetypetablerecord.h"
#include "oddbtextstyletablerecord.h"
#include "oddbblocktablerecord.h"
#include "oddbblocktable.h"
#include "oddbdictionary.h"
#include "oddblayout.h"
#include "oddbsortentstable.h"
#include "oddbrasterimagedef.h"
#include "oddbrastervariables.h"
