import QtQuick

// A clip that exists only while this is active. Its file is not even read before then, so what
// starts hidden does not delay the launch.
Loader {
    required property string file // from the top of the module
    required property var given // the values of the clip's required properties

    active: false
    Component.onCompleted: setSource("qrc:/Brumdex/" + file, given)
}
