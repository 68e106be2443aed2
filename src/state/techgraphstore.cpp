/*
 * Owns the single store of the enlarged technical chart, created on first use.
 */
#include "state/techgraphstore.h"

namespace vs {

TechGraphStore& techGraphStore() {
    static TechGraphStore store;
    return store;
}

}  // namespace vs
