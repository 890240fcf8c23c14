#pragma once
// Registers the seven QML types the documents use (version 1.0), in order,
// then the client's own round-picture singleton (RoundPictures.h).
// The client and the QML tests call the same function.
void registerQmlTypes();
