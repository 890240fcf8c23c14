import QtQml 2.12
import QtQml.Models 2.12

// The intimate-friend tag pairs (one name for each side).
ListModel {
    // The chosen pair's tagId, -1 for none; written by the view.
    property int selectTagId: -1

    ListElement { tagId: 1; tagLName: "闺蜜"; tagRName: "闺蜜"; tagSameType: true }
    ListElement { tagId: 2; tagLName: "兄弟"; tagRName: "兄弟"; tagSameType: true }
    ListElement { tagId: 3; tagLName: "师父"; tagRName: "徒弟"; tagSameType: false }
    ListElement { tagId: 4; tagLName: "哥哥"; tagRName: "妹妹"; tagSameType: false }
    ListElement { tagId: 5; tagLName: "姐姐"; tagRName: "弟弟"; tagSameType: false }
}
