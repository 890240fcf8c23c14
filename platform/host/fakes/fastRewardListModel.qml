import QtQml.Models 2.12

// The fast-reward panel's gifts.
ListModel {
    signal showFastReward()
    signal closeFastReward()
}
