#pragma once
// Starts the sibling services and the im library, in a fixed order.
void startServices();
// Stops what startServices started, in the reverse order main needs: the im
// library first, then the long-connection service.
void stopServices();
