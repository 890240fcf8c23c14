#pragma once
// Registers the seven QML types the documents use (version 1.0), in order.
// The client and the QML tests call the same function.
void registerQmlTypes();
