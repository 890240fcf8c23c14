import "../Voice"

// A seat on the plain pushing page: the same cell as the voice one.
VoiceSeatTakenAva {
}
