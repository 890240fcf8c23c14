import QtQml 2.12

// Current seat template, blind-date flow and room-mode prompts.
QtObject {
    property bool isPKModel: false

    // The user took a seat (restores a minimised room page).
    signal selfUpSeat()
}
