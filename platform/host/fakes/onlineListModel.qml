import QtQml.Models 2.12

// The room's online users, as the online list shows them (type 2 rows).
ListModel {
    ListElement {
        type: 2
        uid: "20001"
        nickName: "夜听主播"
        avaUrl: "qrc:/host/sample/user_moon.png"
        genderImage: "qrc:/host/sample/gender_male.png"
        diamondImage: "qrc:/host/sample/diamond_level.png"
        tagCount: 0
        mobileImage: ""
        roleImage: "qrc:/host/sample/guard_tag.png"
        nobleIcon: "qrc:/host/sample/noble_icon.png"
        superNoble: true
        superNobleNo: 3
        noviceIcon: ""
    }
    ListElement {
        type: 2
        uid: "20002"
        nickName: "星星不眨眼"
        avaUrl: "qrc:/host/sample/user_star.png"
        genderImage: "qrc:/host/sample/gender_female.png"
        diamondImage: "qrc:/host/sample/diamond_level.png"
        tagCount: 0
        mobileImage: ""
        roleImage: ""
        nobleIcon: "qrc:/host/sample/noble_icon.png"
        superNoble: false
        superNobleNo: 0
        noviceIcon: ""
    }
    ListElement {
        type: 2
        uid: "20003"
        nickName: "路过的风"
        avaUrl: "qrc:/host/sample/avatar.png"
        genderImage: "qrc:/host/sample/gender_male.png"
        diamondImage: "qrc:/host/sample/diamond_level.png"
        tagCount: 0
        mobileImage: ""
        roleImage: ""
        nobleIcon: ""
        superNoble: false
        superNobleNo: 0
        noviceIcon: ""
    }
}
