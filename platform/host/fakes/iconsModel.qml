import QtQml.Models 2.12

// The badges an entry banner shows before the user's name. Rows: `iconType`
// (1 medal, 2 and 3 small badges, 4 diamond level, 5 noble, 6 super noble),
// `iconUrl`, `superKindNo` (a super noble's rank).
ListModel {
    ListElement { iconType: 1; iconUrl: "qrc:/host/sample/novice_badge.png"; superKindNo: 0 }
}
