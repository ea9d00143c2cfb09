/*
 * Offers the city's UI layer as a PopUpHost, or null if it is none.
 */
#include "world/city/PopUpHost.h"

#include "core/GlobalManager.h"
#include "engine/scene/Node.h"

namespace oblin {

PopUpHost* PopUpHost::current() {
    return dynamic_cast<PopUpHost*>(globals().getMainGameUILayer());
}

}  // namespace oblin
