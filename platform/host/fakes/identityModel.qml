import QtQml 2.12
import QtQml.Models 2.12

// Identities of the category chosen in the voice order form. Filled by
// append: a ListElement cannot declare a role named "id".
ListModel {
    Component.onCompleted: {
        append({ id: "11", ideyName: "陪玩", bigGodCat: 0 })
        append({ id: "12", ideyName: "上分", bigGodCat: 0 })
        append({ id: "13", ideyName: "教学", bigGodCat: 0 })
        append({ id: "14", ideyName: "娱乐", bigGodCat: 0 })
    }
}
