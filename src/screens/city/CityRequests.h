// What the HUD asks the server each time the city is built, and the pushes that keep the answers fresh.
#pragma once

namespace oblin {

// When the HUD has been laid out: whatever lights a dot or shows an event's button.
void sendCityRequests();
// When it comes on stage: whatever may open a window.
void sendArrivalRequests();

void askForWaitingAwards();

}  // namespace oblin
