import QtQml.Models 2.12

// The rows of the follow and fan list: uid, avartar, name, desc, nobleIcon,
// superNoble, superNobleRank, gender, diamondLevel (picture), followed.
// followfansViewModel fills and empties it.
ListModel {
}
